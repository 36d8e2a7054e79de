#pragma once

#include "engine/data/Json.h"

namespace engine {

// The visitor that a record's `Bind(JsonFields&)` names its fields to, for reading and writing alike. A field
// is a string, an int, a bool, a record, or an optional or vector of records. Reading is lenient: unknown
// keys are ignored, and a field keeps its default when its key is missing or holds something else.
class JsonFields {
public:
    // Nothing unless the text is a JSON object.
    template <class Record>
    static std::optional<Record> Parse(std::string_view text) {
        std::optional<Record> record;
        Read(Json::Parse(text).value_or(Json()), record);
        return record;
    }

    template <class Record>
    static std::string ToString(const Record& record) {
        return Write(record).ToString();
    }

    template <class T>
    void Field(std::string_view key, T& field) {
        if (isReading) {
            Read(object[key], field);
        } else {
            object = object.With(key, Write(field));
        }
    }

private:
    JsonFields(Json object, bool isReading) : object(std::move(object)), isReading(isReading) {}

    static void Read(const Json& json, std::string& text) { text = json.IsNull() ? text : json.Text(); }
    static void Read(const Json& json, int& number) { number = json.Integer().value_or(number); }
    static void Read(const Json& json, bool& truth) { truth = json.Truth().value_or(truth); }

    template <class Record>
    static void Read(const Json& json, Record& record) {
        JsonFields fields(json, true);
        record.Bind(fields);
    }

    template <class Record>
    static void Read(const Json& json, std::optional<Record>& record) {
        if (json.IsObject()) {
            Read(json, record.emplace());
        }
    }

    template <class Record>
    static void Read(const Json& json, std::vector<Record>& records) {
        for (const Json& item : json.Items()) {
            if (item.IsObject()) {
                Read(item, records.emplace_back());
            }
        }
    }

    template <class T>
    static Json Write(T value) {
        if constexpr (std::is_constructible_v<Json, T>) {
            return Json(value);
        } else {
            JsonFields fields(Json::Object(), false);
            value.Bind(fields);
            return fields.object;
        }
    }

    template <class Record>
    static Json Write(std::optional<Record> record) {
        return record ? Write(*record) : Json();
    }

    template <class Record>
    static Json Write(std::vector<Record> records) {
        std::vector<Json> items;
        items.reserve(records.size());
        for (const Record& record : records) {
            items.push_back(Write(record));
        }
        return Json::Array(items);
    }

    Json object;
    bool isReading;
};

} // namespace engine
