#include "engine/platform/Preferences.h"
#include "playtest/Command.h"

namespace tools {
namespace {

using engine::Preferences;

enum class ValueType { INT, FLOAT, TEXT };

void Set(const Command::Call& call) {
    const std::string& key = call.arguments[0];
    const std::string& value = call.arguments[2];
    switch (static_cast<ValueType>(ParseChoice(call.arguments[1], {"int", "float", "text"}))) {
    case ValueType::INT:
        Preferences::SetInt(key, Parse<int>(value));
        break;
    case ValueType::FLOAT:
        Preferences::SetFloat(key, Parse<float>(value));
        break;
    case ValueType::TEXT:
        Preferences::SetText(key, value);
        break;
    }
    Preferences::Flush();
}

void Get(const Command::Call& call) {
    call.out << Preferences::Describe(call.arguments[0]).value_or("(absent)") << '\n';
}

void Restart(const Command::Call& call) {
    call.driver.Reopen();
}

} // namespace

Commands SaveCommands() {
    return {
        {"set KEY int|float|text VALUE", "writes a saved value; before the game boots, if it leads", Set,
         false},
        {"get KEY", "prints a saved value", Get, false},
        {"restart", "quits, and starts again on the same save", Restart},
    };
}

} // namespace tools
