#pragma once

#include <vector>

namespace engine {

class Data;
class Parameters;

// What must hold for a transition to be taken: every word of a text such as "punch right=false mode>0".
class Condition {
public:
    Condition(const Data& text, const Parameters& parameters);

    bool Holds(const Parameters& parameters, bool clipFinished) const;

    // The triggers that taking the transition uses up.
    const std::vector<int>& Triggers() const { return triggers; }

private:
    struct Test {
        int parameter = 0;
        char relation = '=';
        int value = 1;

        bool Holds(int actual) const;
    };

    void AddTest(const Data& word, const Parameters& parameters);

    std::vector<Test> tests;
    std::vector<int> triggers;
    bool waitsForFinish = false;
};

} // namespace engine
