/*
 * Parses a text into tests on parameters and later checks them together. Names become ids once, at
 * construction, so the Parameters given to Holds must have the same order as those given to the
 * constructor.
 */
#include "engine/animation/Condition.h"

#include "engine/animation/Parameters.h"
#include "engine/data/Fields.h"
#include "engine/data/Words.h"

namespace engine {

Condition::Condition(const Data& text, const Parameters& parameters) {
    for (const Data& word : Words(text)) {
        if (word.Text() == "finished") {
            waitsForFinish = true;
        } else {
            AddTest(word, parameters);
        }
    }
}

bool Condition::Holds(const Parameters& parameters, bool clipFinished) const {
    // all_of is true for an empty list, so without tests only the wait for the finish can hold
    // this back.
    return (clipFinished || !waitsForFinish) && std::ranges::all_of(tests, [&](const Test& test) {
               return test.Holds(parameters.Value(test.parameter));
           });
}

void Condition::AddTest(const Data& word, const Parameters& parameters) {
    const std::string& text = word.Text();
    const size_t mark = text.find_first_of("=<>");
    const std::optional<int> id = parameters.Find(text.substr(0, mark));
    if (!id) {
        word.Fail("there is no parameter '" + text.substr(0, mark) + "'");
    }
    // A bare name keeps the defaults, so "punch" asks for the value 1, while "mode>0" replaces
    // them with '>' and 0.
    Test& test = tests.emplace_back(Test{*id});
    if (mark != std::string::npos) {
        const Data value = Data::MakeText(text.substr(mark + 1), word.GetPlace());
        test.relation = text[mark];
        test.value =
            parameters.KindOf(*id) == Parameters::Kind::INT ? Fields::Read<int>(value) : value.Bool();
    } else if (parameters.KindOf(*id) == Parameters::Kind::TRIGGER) {
        triggers.push_back(*id);
    }
}

bool Condition::Test::Holds(int actual) const {
    return relation == '<' ? actual < value : relation == '>' ? actual > value : actual == value;
}

} // namespace engine
