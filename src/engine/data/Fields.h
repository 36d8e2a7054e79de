#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Names.h"
#include "engine/base/Ref.h"
#include "engine/data/Data.h"
#include "engine/data/Links.h"
#include "engine/data/Values.h"

namespace engine {

// The visitor that a `Bind(Fields&)` method names its fields to. The one method serves loading,
// checking and cloning, so it must do nothing but name fields, check them and derive from them.
//
// A field may be any type of Values.h or one with a `ReadValue(const Data&, T&)` of its own, an
// enumeration, a record with a Bind, a Ref to a node or component, a shared_ptr (named content that is
// loaded once and shared, or written in place), or a vector, array, optional or string-keyed map of these.
class Fields {
public:
    template <class T>
    void Required(std::string_view key, T& field) {
        if (!Optional(key, field) && IsLoading()) {
            FailMissing(key);
        }
    }

    // Leaves the field as it is when the key is absent. Returns whether it was read from content.
    template <class T>
    bool Optional(std::string_view key, T& field) {
        if (!IsLoading()) {
            Carry(key, field);
            return false;
        }
        const Data* value = Take(key);
        if (value) {
            Read(*value, field, links);
        }
        return value != nullptr;
    }

    // A field that content cannot set, but that a clone takes over: something worked out at load.
    template <class T>
    void Carry(std::string_view key, T& field) {
        switch (mode) {
        case Mode::LOAD:
            break;
        case Mode::SAVE:
            Save(key, field);
            break;
        case Mode::RESTORE:
            if (const T* original = std::any_cast<T>(Saved(key))) {
                field = *original;
            }
            [[fallthrough]];
        case Mode::RELINK:
            Relink(field);
            break;
        }
    }

    // Fails the load, with file and line, unless the fields read so far make sense together.
    void Check(bool holds, std::string_view problem) const;

    bool IsLoading() const { return mode == Mode::LOAD; }
    bool Has(std::string_view key) const { return IsLoading() && source.Find(key); }

    // What is being loaded; nothing while cloning.
    const Data& Source() const { return source; }

    // Reads any field type from `data`. Without `links`, a Ref field is an error.
    template <class T>
    static void Read(const Data& data, T& value, const Links* links = nullptr);

    template <class T>
    static T Read(const Data& data) {
        T value{};
        Read(data, value);
        return value;
    }

    // The named content as a T, loaded once per run.
    template <class T>
    static std::shared_ptr<T> LoadShared(std::string_view name, const Data& from = {});

    // Gives `copy` the fields of `original`, with references led to their counterparts.
    template <class T>
    static void Copy(T& original, T& copy, const Links& links) {
        Fields fields(Mode::SAVE, {}, &links);
        original.Bind(fields);
        fields.mode = Mode::RESTORE;
        copy.Bind(fields);
    }

private:
    enum class Mode { LOAD, SAVE, RESTORE, RELINK };

    Fields(Mode mode, Data source, const Links* links);

    const Data* Take(std::string_view key);
    void RejectUnknownKeys() const;
    [[noreturn]] void FailMissing(std::string_view key) const;
    void Save(std::string_view key, std::any value);
    const std::any* Saved(std::string_view key) const;

    template <class T>
    void Relink(T& value) const;

    static Data LoadNamed(std::string_view name, const Data& from);
    static std::shared_ptr<void>& SharedSlot(std::type_index type, std::string_view name);

    Mode mode;
    Data source;
    const Links* links;
    std::vector<bool> taken;
    std::vector<std::pair<std::string, std::any>> saved;
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS_A<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T, size_t SIZE>
inline constexpr bool IS_ARRAY<std::array<T, SIZE>> = true;

template <class T>
concept HasReader = requires(const Data& data, T& value) {
    ReadValue(data, value);
};

template <class T>
concept HasBind = requires(Fields& fields, T& value) {
    value.Bind(fields);
};

} // namespace detail

template <class T>
void Fields::Read(const Data& data, T& value, const Links* links) {
    using detail::IS_A;
    if constexpr (detail::HasReader<T>) {
        ReadValue(data, value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadChoice(data, detail::ENUMERATOR_NAMES<T>) + detail::FIRST_ENUMERATOR);
    } else if constexpr (IS_A<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        if (!links) {
            data.Fail("shared content cannot refer to a node");
        }
        const auto isTarget = [](const Object& object) {
            return dynamic_cast<const Target*>(&object) != nullptr;
        };
        value = data.IsNothing() ? nullptr
                                 : static_cast<Target*>(&links->Resolve(data, isTarget, TypeName<Target>()));
    } else if constexpr (IS_A<T, std::shared_ptr>) {
        using Target = std::remove_const_t<typename T::element_type>;
        value = data.IsText() ? LoadShared<Target>(data.Text(), data)
                              : std::make_shared<Target>(Read<Target>(data));
    } else if constexpr (IS_A<T, std::optional>) {
        Read(data, value.emplace(), links);
    } else if constexpr (IS_A<T, std::vector>) {
        value.clear();
        for (const Data& item : data.Items()) {
            typename T::value_type element{};
            Read(item, element, links);
            value.push_back(std::move(element));
        }
    } else if constexpr (detail::IS_ARRAY<T>) {
        const std::span<const Data> items = ReadItems(data, value.size(), value.size());
        for (size_t i = 0; i < items.size(); ++i) {
            Read(items[i], value[i], links);
        }
    } else if constexpr (IS_A<T, std::map>) {
        for (const auto& [key, item] : data.Entries()) {
            Read(item, value[key], links);
        }
    } else {
        static_assert(detail::HasBind<T>, "this type needs a Bind(Fields&) or a ReadValue(const Data&, T&)");
        Fields fields(Mode::LOAD, data, links);
        value.Bind(fields);
        fields.RejectUnknownKeys();
    }
}

template <class T>
std::shared_ptr<T> Fields::LoadShared(std::string_view name, const Data& from) {
    std::shared_ptr<void>& slot = SharedSlot(typeid(T), name);
    if (!slot) {
        auto loaded = std::make_shared<T>();
        Read(LoadNamed(name, from), *loaded);
        slot = std::move(loaded);
    }
    return std::static_pointer_cast<T>(slot);
}

template <class T>
void Fields::Relink(T& value) const {
    using detail::IS_A;
    if constexpr (IS_A<T, Ref>) {
        value = static_cast<decltype(value.Get())>(links->Counterpart(value.Get()));
    } else if constexpr (IS_A<T, std::optional>) {
        if (value) {
            Relink(*value);
        }
    } else if constexpr (IS_A<T, std::vector> || detail::IS_ARRAY<T>) {
        for (auto&& element : value) {
            Relink(element);
        }
    } else if constexpr (IS_A<T, std::map>) {
        for (auto& entry : value) {
            Relink(entry.second);
        }
    } else if constexpr (detail::HasBind<T>) {
        Fields fields(Mode::RELINK, {}, links);
        value.Bind(fields);
    }
}

} // namespace engine
