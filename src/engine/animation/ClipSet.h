#pragma once

#include <vector>

#include "engine/animation/BoneTable.h"
#include "engine/animation/Clip.h"

namespace engine {

class Fields;

// The content of a clips file: all the clips of one body, shared by every copy of it.
class ClipSet {
public:
    void Bind(Fields& fields);

    const Clip* Find(std::string_view name) const;
    const std::vector<Clip>& All() const { return clips; }
    const BoneTable& Bones() const { return bones; }

private:
    void ReadLags(const Data& table);
    void ReadReaches(const Data& table);
    void ReadClips(const Data& poseTable, const Data& clipTable);

    BoneTable bones;
    std::vector<Clip> clips;
};

} // namespace engine
