#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace game {

// A list over a backing array whose slots past `lastID` keep what they held and stay readable, with the
// reorderings that fights and screens rely on. Where none of that matters, use std::vector.
// An index outside the backing array throws. Elements are taken by value, so one may come from the list.
template <class T>
class MyList {
public:
    int lastID = -1;

    MyList() : MyList(0) {}
    explicit MyList(int capacity) : array(capacity > 0 ? capacity : USUAL_CAPACITY) {}
    explicit MyList(std::vector<T> items)
        : lastID(static_cast<int>(items.size()) - 1), array(std::move(items)) {}

    int Count() const { return lastID + 1; }
    int Capacity() const { return static_cast<int>(array.size()); }
    bool IsEmpty() const { return lastID < 0; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int HowMany(const T& item) const { return static_cast<int>(std::count(array.begin(), End(), item)); }

    T& operator[](int index) { return array.at(index); }
    const T& operator[](int index) const { return array.at(index); }

    void Add(T item) {
        if (Count() >= Capacity()) {
            array.resize(std::max(1, Capacity() * GROWTH));
        }
        array.at(++lastID) = std::move(item);
    }

    void AddAt(T item, int index) {
        Add(item);
        SetNewIndex(std::move(item), index, lastID);
    }

    void AddExclusive(T item) {
        if (!Contains(item)) {
            Add(std::move(item));
        }
    }

    void Remove(T item, bool shiftLeft) {
        if (const int index = IndexOf(item); index >= 0) {
            RemoveAt(index, shiftLeft);
        }
    }

    // Without `shiftLeft` the last element fills the gap.
    void RemoveAt(int index, bool shiftLeft) {
        if (index < 0 || index > lastID || lastID >= Capacity()) {
            throw std::out_of_range("MyList::RemoveAt");
        }
        if (shiftLeft) {
            std::copy(array.begin() + index + 1, array.begin() + Count(), array.begin() + index);
        } else {
            array[index] = array.at(lastID);
        }
        --lastID;
    }

    // Drop keeps what the slots hold; Clear_ lets go of it.
    void Drop() { lastID = -1; }
    void Clear_() { // NOLINT(readability-identifier-naming): its established name
        array.assign(array.size(), T{});
        Drop();
    }

    void SetLastID(int id) {
        lastID = id;
        array.resize(std::max(Capacity(), Count()));
    }
    void SetCount(int count) { SetLastID(count - 1); }

    void SwapItems(int first, int second) { std::swap(array.at(first), array.at(second)); }

    // Moves `item` from `currID` to `newID`, keeping the order of the others. A negative `currID` means
    // where the item is found, or else the last place.
    void SetNewIndex(T item, int newID, int currID = -1) {
        if (currID < 0) {
            currID = Contains(item) ? IndexOf(item) : lastID;
        }
        if (std::min(newID, currID) < 0 || std::max(newID, currID) >= Capacity()) {
            throw std::out_of_range("MyList::SetNewIndex");
        }
        for (const int step = newID < currID ? -1 : 1; currID != newID; currID += step) {
            array[currID] = array[currID + step];
        }
        array[newID] = std::move(item);
    }

    // Inserts into the backing array, whose last slot falls off; the count stays. An insertion at that
    // last slot is ignored.
    void SetLeaderPos(T item, int id) {
        if (id < Capacity() - 1) {
            SetNewIndex(std::move(item), std::max(id, 0), Capacity() - 1);
        }
    }

    void Shuffle() {
        for (int last = lastID; last > 0; --last) {
            SwapItems(Random::Range(0, last + 1), last);
        }
    }

    // Called with 0, 1, 2 and so on, draws each element once, parking the drawn ones at the end.
    T GetRandomSeries(int iterationID) {
        if (iterationID >= Count()) {
            return T{};
        }
        const int last = lastID - iterationID;
        SwapItems(Random::Range(0, last + 1), last);
        return array[last];
    }

    std::string ToString() const {
        std::string text;
        for (const T& item : *this) {
            if constexpr (std::is_enum_v<T>) {
                text += fmt::format("{}, ", EnumName(item));
            } else {
                text += fmt::format("{}, ", item);
            }
        }
        return text;
    }

    // A loop reads the count at every step, so it sees what is added or removed along the way.
    template <class List>
    struct Iterator {
        List* list;
        int index = 0;

        auto& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index > list->lastID; }
    };

    Iterator<MyList> begin() { return {this}; }
    Iterator<const MyList> begin() const { return {this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static constexpr int USUAL_CAPACITY = 10;
    static constexpr int GROWTH = 5;

    auto End() const { return array.begin() + std::clamp(Count(), 0, Capacity()); }

    int IndexOf(const T& item) const {
        const auto found = std::find(array.begin(), End(), item);
        return found == End() ? -1 : static_cast<int>(found - array.begin());
    }

    std::vector<T> array;
};

} // namespace game
