/*
 * Reads an event from one or two words: "Sound pistol" gives the name Sound and the argument
 * pistol, while a lone word leaves the argument empty.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/data/Words.h"

namespace engine {

void ReadValue(const Data& data, AnimationEvent& event) {
    const std::vector<Data> words = Words(data);
    if (words.empty() || words.size() > 2) {
        data.Fail("an event is a name and at most one more word");
    }
    event = {words[0].Text(), words.size() > 1 ? words[1].Text() : ""};
}

} // namespace engine
