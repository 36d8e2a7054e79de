/*
 * Reads poses from content and combines them bone by bone. Text names a pose from the book, a list
 * lays its items over each other, and a map starts from a base, sets bones and then adds more
 * poses. Nested poses go through the same function, so the forms can be mixed.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <span>

#include "engine/data/Fields.h"
#include "engine/data/Sides.h"
#include "engine/data/Words.h"

namespace engine {
namespace {

struct Channels {
    std::optional<Vec3> move;
    std::optional<Vec3> turn;
    std::optional<Vec3> scale;

    void Bind(Fields& fields) {
        fields.Optional("move", move);
        fields.Optional("turn", turn);
        fields.Optional("scale", scale);
    }

    BoneOffset Over(const BoneOffset& base) const {
        // Scale is written as a factor but kept as growth: 1.5 becomes 0.5, and 1 becomes 0. A
        // channel that was not written keeps its base value.
        return {move.value_or(base.move), turn.value_or(base.turn), scale ? *scale - 1.0f : base.grow};
    }
};

} // namespace

Pose Pose::Read(const Data& data, const Book& book, std::initializer_list<std::string_view> ownKeys) {
    if (data.IsText()) {
        return ReadNamed(data, book);
    }
    Pose pose;
    if (data.IsList()) {
        for (const Data& item : data.Items()) {
            // Where two items name the same bone, the later one replaces it whole, with all its
            // channels.
            pose.Overlay(Read(item, book));
        }
        return pose;
    }
    // The base is read first wherever it stands in the map, so that the bones beside it can change
    // it.
    if (const Data* base = data.Find("pose")) {
        pose = Read(*base, book);
    }
    for (const auto& [key, value] : data.Entries()) {
        if (key != "pose" && key != "add" && std::ranges::count(ownKeys, key) == 0) {
            pose.ReadBone(key, value);
        }
    }
    if (const Data* added = data.Find("add")) {
        for (const Data& each : OneOrMany(*added)) {
            pose.Add(Read(each, book), 1);
        }
    }
    return pose;
}

Pose Pose::Mirrored() const {
    Pose mirrored;
    for (const auto& [name, bone] : bones) {
        // A new map is filled because writing in place would overwrite the other side before it
        // was read.
        mirrored.bones[OtherSide(name)] = {bone.offset.Mirrored(), bone.source};
    }
    return mirrored;
}

BoneOffset Pose::Of(const std::string& bone) const {
    const auto found = bones.find(bone);
    return found == bones.end() ? BoneOffset() : found->second.offset;
}

Pose Pose::ReadNamed(const Data& data, const Book& book) {
    const std::vector<Data> words = Words(data);
    const std::string name = words.empty() ? "" : words.front().Text();
    if (name == "rest") {
        return {};
    }
    if (!book.contains(name)) {
        data.Fail("there is no pose '" + name + "' above this line");
    }
    Pose pose = book.at(name);
    float weight = 1;
    for (const Data& word : std::span(words).subspan(1)) {
        if (word.Text() == "mirrored") {
            pose = pose.Mirrored();
        } else {
            weight = Fields::Read<float>(word);
        }
    }
    Pose weighted;
    // Adding to an empty pose scales it: a move of 4 at weight 0.5 becomes 2.
    weighted.Add(pose, weight);
    return weighted;
}

void Pose::ReadBone(const std::string& name, const Data& data) {
    const Channels channels =
        data.IsList() ? Channels{.turn = Fields::Read<Vec3>(data)} : Fields::Read<Channels>(data);
    if (!IsPair(name)) {
        bones[name] = {channels.Over(Of(name)), data};
        return;
    }
    bones[RightOf(name)] = {channels.Over(Of(RightOf(name))), data};
    // Channels are written for the right side. The left side's base is therefore mirrored to the
    // right, overlaid, and mirrored back, which keeps its own values where a channel was left out.
    bones[LeftOf(name)] = {channels.Over(Of(LeftOf(name)).Mirrored()).Mirrored(), data};
}

void Pose::Overlay(const Pose& other) {
    for (const auto& [name, bone] : other.bones) {
        bones[name] = bone;
    }
}

void Pose::Add(const Pose& other, float weight) {
    for (const auto& [name, bone] : other.bones) {
        // A bone that is not here yet counts as a zero offset, so it is simply taken over with its
        // weight.
        bones[name] = {Of(name) + bone.offset * weight, bone.source};
    }
}

} // namespace engine
