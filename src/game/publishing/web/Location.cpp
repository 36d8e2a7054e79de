/*
 * Requests the device's location from the configured service and keeps the parsed reply for the
 * run. The Bind methods map the nested JSON objects onto the structs, so the quoted names must
 * match the reply's keys. GetLocationInfo returns before the answer is there, and info gives
 * whatever was parsed last.
 */
#include "game/publishing/web/Location.h"

#include "game/publishing/Services.h"
#include "game/publishing/web/Loaders.h"

namespace game::NX {
namespace {

PerRun<std::optional<Location::LocationInfo>> lastAnswer;

} // namespace

void Location::LocationPoint::Bind(JsonFields& fields) {
    fields.Field("x", x);
    fields.Field("y", y);
}

void Location::LocationAddressDetail::Bind(JsonFields& fields) {
    fields.Field("city", city);
    fields.Field("city_code", city_code);
    fields.Field("district", district);
    fields.Field("province", province);
    fields.Field("street", street);
    fields.Field("street_number", street_number);
}

void Location::LocationContent::Bind(JsonFields& fields) {
    fields.Field("address", address);
    fields.Field("address_detail", address_detail);
    fields.Field("point", point);
}

void Location::LocationInfo::Bind(JsonFields& fields) {
    fields.Field("address", address);
    fields.Field("content", content);
    fields.Field("status", status);
}

void Location::GetLocationInfo() {
    const Services& services = Services::Get();
    const std::string url = fmt::format("{}?ak={}&coor=bd09ll", services.locationUrl, services.locationKey);
    Loaders::LoadWebText(url, [](const std::string& text) {
        Log::Info("GetLocationInfo response: {}", text);
        // Each answer replaces the one before, also for callers that hold the reference from info.
        lastAnswer = JsonFields::Parse<LocationInfo>(text);
    });
}

// Empty until a first answer has been parsed, so callers must check it before use.
const std::optional<Location::LocationInfo>& Location::info() {
    return lastAnswer;
}

} // namespace game::NX
