#pragma once

namespace game::NX {

// The base of a plain object of which there is one for the whole process, made on first use by whichever
// thread asks first. A class with a private constructor makes this base its friend.
template <class T>
class Singleton {
public:
    static T& inst() {
        static T instance;
        return instance;
    }
};

} // namespace game::NX
