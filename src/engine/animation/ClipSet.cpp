/*
 * Turns four tables of content into a bone table and a list of playable clips. Bind fetches the
 * tables first and then reads them in a fixed order, because every clip is built against the bone
 * table that lags and reaches have begun to fill. Poses and clips are collected in books as they
 * are read, so an entry is given only those read before it.
 */
#include "engine/animation/ClipSet.h"

#include "engine/data/Fields.h"
#include "engine/data/Sides.h"

namespace engine {
namespace {

std::vector<std::string> BothSides(const std::string& name) {
    return IsPair(name) ? std::vector{RightOf(name), LeftOf(name)} : std::vector{name};
}

} // namespace

void ClipSet::Bind(Fields& fields) {
    Data lagTable;
    Data reachTable;
    Data poseTable;
    Data clipTable;
    fields.Optional("lag", lagTable);
    fields.Optional("reach", reachTable);
    fields.Optional("poses", poseTable);
    fields.Required("clips", clipTable);
    ReadLags(lagTable);
    ReadReaches(reachTable);
    ReadClips(poseTable, clipTable);
    fields.Check(!clips.empty(), "there must be at least one clip");
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::Name);
    // The pointer leads into the vector of clips, so it is good only until that vector changes.
    return found == clips.end() ? nullptr : &*found;
}

void ClipSet::ReadLags(const Data& table) {
    for (const auto& [key, seconds] : table.Entries()) {
        for (const std::string& name : BothSides(key)) {
            bones[bones.Add(name, seconds)].lag = Fields::Read<float>(seconds);
        }
    }
}

void ClipSet::ReadReaches(const Data& table) {
    for (const auto& [key, direction] : table.Entries()) {
        auto bend = Fields::Read<Vec3>(direction);
        for (const std::string& name : BothSides(key)) {
            bones[bones.Add(name, direction)].bend = bend;
            // BothSides puts the right side first, which takes the bend as written. The flip then
            // serves the left: (1, 0, 2) becomes (-1, 0, 2).
            bend.x = -bend.x;
        }
    }
}

void ClipSet::ReadClips(const Data& poseTable, const Data& clipTable) {
    Pose::Book poses;
    for (const auto& [name, pose] : poseTable.Entries()) {
        poses.emplace(name, Pose::Read(pose, poses));
    }
    ClipScript::Book scripts;
    for (const auto& [name, clip] : clipTable.Entries()) {
        scripts.emplace(name, ClipScript::Read(clip, poses, scripts));
        clips.emplace_back(name, scripts.at(name), bones);
    }
}

} // namespace engine
