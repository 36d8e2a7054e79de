#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/animation/BoneOffset.h"
#include "engine/data/Data.h"

namespace engine {

// Offsets for bones by name, as content writes them. Bones that it leaves out are at rest.
class Pose {
public:
    using Book = std::map<std::string, Pose>;

    struct Bone {
        BoneOffset offset;
        Data source; // Where the bone was named.
    };

    // Reads a name from `book`, a list of poses or a map of bones. `ownKeys` are the caller's, and not bones.
    static Pose Read(const Data& data, const Book& book,
                     std::initializer_list<std::string_view> ownKeys = {});

    Pose Mirrored() const;
    const std::map<std::string, Bone>& Bones() const { return bones; }
    BoneOffset Of(const std::string& bone) const;

private:
    static Pose ReadNamed(const Data& data, const Book& book);

    void ReadBone(const std::string& name, const Data& data);
    void Overlay(const Pose& other);
    void Add(const Pose& other, float weight);

    std::map<std::string, Bone> bones;
};

} // namespace engine
