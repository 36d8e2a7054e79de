#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Data;

// The values that steer a state machine. A parameter's id is its position in the file's list.
class Parameters {
public:
    enum class Kind { TRIGGER, BOOL, INT };

    // Adds one as content writes it: "punch", "grip bool" or "mode int".
    void Declare(const Data& declaration);

    int Count() const { return static_cast<int>(all.size()); }
    std::optional<int> Find(std::string_view name) const;
    Kind KindOf(int id) const { return all[id].kind; }
    int Value(int id) const { return all[id].value; }

    // Fails unless there is such a parameter of that kind.
    void Set(int id, Kind kind, int value);
    void ClearTriggers();

private:
    struct Parameter {
        std::string name;
        Kind kind = Kind::TRIGGER;
        int value = 0;
    };

    std::vector<Parameter> all;
};

} // namespace engine
