#pragma once

#include "engine/data/JsonFields.h"
#include "game/Prelude.h"

namespace game::NX {

// Asks the configured service where the device is, going by its network address.
class Location {
public:
    struct LocationPoint {
        void Bind(JsonFields& fields);

        std::string x;
        std::string y;
    };

    struct LocationAddressDetail {
        void Bind(JsonFields& fields);

        std::string city;
        int city_code = 0;
        std::string district;
        std::string province;
        std::string street;
        std::string street_number;
    };

    struct LocationContent {
        void Bind(JsonFields& fields);

        std::string address;
        LocationAddressDetail address_detail;
        LocationPoint point;
    };

    struct LocationInfo {
        void Bind(JsonFields& fields);

        std::string address;
        LocationContent content;
        int status = 0;
    };

    static void GetLocationInfo();
    // The last answer, unless it failed.
    static const std::optional<LocationInfo>& info();
};

} // namespace game::NX
