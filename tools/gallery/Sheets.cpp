/*
 * Turns a piece of content into contact sheets. A Set is built for it, its kind is requested or
 * guessed, and the routine for that kind starts the subject, aims the camera, captures tiles and
 * arranges them on a sheet. The guess comes before the start, because it reads what the subject
 * shows before anything has played. A view in the request replaces the tiles with one large
 * picture. Sets must not overlap in time, so what has to outlive one, such as an effect's extent,
 * is copied out of it.
 */
#include "gallery/Sheets.h"

#include <cstdio>
#include <numeric>

#include <fmt/format.h>

#include "engine/animation/ClipSet.h"
#include "engine/animation/Rig.h"
#include "engine/base/FatalError.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Climate.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "gallery/Set.h"
#include "playtest/Sight.h"

namespace tools {
namespace {

using namespace engine;
using Kind = Request::Kind;
using Tiles = std::vector<Bitmap>;

constexpr Pixels PHONE{540, 1080};
constexpr Pixels LARGE{1000, 1100};
constexpr Pixels SIDE_TILE{450, 640};
constexpr Pixels CLIP_TILE{210, 230};
constexpr Pixels EFFECT_TILE{320, 320};
constexpr Pixels POSE_TILE{360, 720};
constexpr Pixels LINEUP_TILE{300, 400};
constexpr size_t LINEUP_COLUMNS = 5;
// Turned a little, so that the front does not hide how deep a body is.
constexpr float LINEUP_YAW = 20;
constexpr std::array SIDE_YAWS{0.0f, 35.0f, 90.0f, 160.0f};
constexpr float SIDE_PITCH = 8;
constexpr float CLIP_YAW = 30;
constexpr size_t CLIP_FRAMES = 8;
constexpr size_t CLIPS_PER_SHEET = 5;
constexpr int EFFECT_FRAMES = 10;
constexpr int GAP = 4;
// Long enough for layouts to settle.
constexpr float SETTLING_TIME = 0.5f;
// Long enough for a body to make its entrance.
constexpr float ARRIVAL_TIME = 3;

// Rows of tiles, which are all equally high.
Bitmap Arrange(const Tiles& tiles, size_t columns) {
    std::vector<Pixels> corners;
    Pixels next(0);
    Pixels size(0);
    for (const Bitmap& tile : tiles) {
        corners.push_back(next);
        size = glm::max(size, next + tile.Size());
        // After a full row the next corner returns to the left edge, below everything placed so
        // far. Four tiles 450 wide in four columns start at 0, 454, 908 and 1362 and make a sheet
        // 1812 wide, with no gap after the last.
        next = corners.size() % columns ? next + Pixels(tile.Size().x + GAP, 0) : Pixels(0, size.y + GAP);
    }
    Bitmap sheet(size, Color::BLACK);
    for (size_t i = 0; i < tiles.size(); ++i) {
        sheet.Paste(tiles[i], corners[i]);
    }
    return sheet;
}

// The order of the tests decides: a perspective camera makes a scene even of a subject that also
// has rectangles or a climate, and only a subject with a drawable gets as far as the last three
// kinds.
std::optional<Kind> GuessKind(const Set& set) {
    Node& subject = set.Subject();
    bool hasRectangles = false;
    subject.Visit(Search::ACTIVE_ONLY, [&](const Node& node) {
        hasRectangles |= node.SizeDelta() != Vec2(0) || node.Anchors().Size() != Vec2(0);
    });
    if (std::ranges::any_of(subject.GetAllInChildren<Camera>(), std::not_fn(&Camera::IsOrthographic))) {
        return Kind::SCENE;
    }
    if (subject.GetInChildren<Climate>()) {
        return Kind::LOCATION;
    }
    if (!subject.GetInChildren<Drawable>()) {
        return std::nullopt;
    }
    if (hasRectangles) {
        return Kind::SCREEN;
    }
    // The set has not been started, so an effect has emitted nothing yet and shows itself by
    // drawables with empty bounds.
    return set.DrawnBounds().IsEmpty() ? Kind::EFFECT : Kind::MODEL;
}

// Null when no pose bears the view's name, as with plain angles; callers then choose their own
// framing. The pointer leads into the settings' list and is good only as long as that.
const Settings::Pose* FindPose(const Set& set) {
    const std::vector<Settings::Pose>& poses = set.GetSettings().poses;
    const auto found = std::ranges::find(poses, set.GetRequest().view, &Settings::Pose::name);
    return found == poses.end() ? nullptr : &*found;
}

Bitmap LargeView(Set& set, const Bounds& box) {
    if (const Settings::Pose* pose = FindPose(set)) {
        set.LookFrom(*pose);
        return set.Capture(PHONE);
    }
    float yaw = 0;
    float pitch = SIDE_PITCH;
    // The result counts the numbers read: "90" gives 1 and leaves the pitch at 8, "90,20" gives 2,
    // and a misspelt pose gives 0 and ends here.
    if (std::sscanf(set.GetRequest().view.c_str(), "%f,%f", &yaw, &pitch) < 1) {
        throw FatalError("a view is YAW, YAW,PITCH or a pose of assets/scenes/gallery.yaml");
    }
    set.LookAt(box, yaw, pitch, LARGE);
    return set.Capture(LARGE);
}

// From one of the game's poses the subject stands where that looks; otherwise on a floor under its feet.
void StartInStudio(Set& set, const Data& studio) {
    if (const Settings::Pose* pose = FindPose(set)) {
        set.Add(set.GetSettings().arena);
        set.Start(pose->facesPlayer ? nullptr : &set.Add(set.GetSettings().enemyPlace));
        return;
    }
    set.Start();
    const Bounds box = set.DrawnBounds();
    constexpr float SINKING = 0.2f;
    // Only a clear sinking is corrected: a lowest point of -0.5 lifts the subject by 0.5, up to 0,
    // while -0.1 stays as it is.
    if (box.min.y < -SINKING) {
        set.Subject().SetPosition(set.Subject().Position() - UP_AXIS * box.min.y);
    }
    set.Add(studio);
}

// A clip in the result implies a rig, since asking for a name without one throws; DrawModel relies
// on this when it dereferences the rig. With a view and no names the list stays empty, so the
// subject is not posed by a clip.
std::vector<const Clip*> ChosenClips(const Rig* rig, const Request& request) {
    std::vector<const Clip*> clips;
    for (const std::string& name : request.clips) {
        clips.push_back(rig ? rig->Clips().Find(name) : nullptr);
        if (!clips.back()) {
            throw FatalError("there is no clip named " + name);
        }
    }
    if (rig && clips.empty() && !request.withoutClips && request.view.empty()) {
        for (const Clip& clip : rig->Clips().All()) {
            clips.push_back(&clip);
        }
    }
    return clips;
}

// The clip's keys, since even steps would miss a fast strike. Spare frames go into the longest gaps;
// when there are too few, the keys at both ends go first, as they are usually the idle pose.
std::vector<float> StripTimes(const Clip& clip) {
    std::vector<float> times = clip.KeyTimes();
    // A lone key gets the clip's end beside it even if both are at the same time, because the
    // search for gaps below needs two entries.
    if (times.size() == 1 || times.back() < clip.Length()) {
        times.push_back(clip.Length());
    }
    // Nine times lose the first and become eight; ten or more lose the last as well.
    if (times.size() > CLIP_FRAMES) {
        times.erase(times.begin());
    }
    if (times.size() > CLIP_FRAMES) {
        times.pop_back();
    }
    while (times.size() < CLIP_FRAMES) {
        // Index 0 receives the first time itself and not a gap, so the search starts at 1. For 0,
        // 0.4 and 1 the longest gap is the 0.6 that ends at index 2, and its middle, 0.7, is
        // inserted there.
        std::vector<float> gaps(times.size());
        std::adjacent_difference(times.begin(), times.end(), gaps.begin());
        const auto longest = std::max_element(gaps.begin() + 1, gaps.end()) - gaps.begin();
        times.insert(times.begin() + longest, times[longest] - gaps[longest] / 2);
    }
    std::vector<float> chosen;
    for (size_t frame = 0; frame < CLIP_FRAMES; ++frame) {
        // Spreads the picks by index and keeps both ends: of ten times it takes 0, 1, 2, 3, 5, 6,
        // 7 and 9, of eight it takes each one.
        chosen.push_back(times[frame * (times.size() - 1) / (CLIP_FRAMES - 1)]);
    }
    return chosen;
}

void AddClipStrip(Set& set, const Rig& rig, const Clip& clip, const Bounds& frame, Tiles& tiles) {
    for (const float time : StripTimes(clip)) {
        rig.Show(clip, time);
        // The camera follows most of a lunge, so that the blow stays in the picture and still reads as a
        // move.
        constexpr Vec3 FOLLOW{0.8f, 0, 0.8f};
        // A body that lunges by 1 moves the box by 0.8 and so ends up 0.2 off its centre. Height
        // is not followed, so a jump still rises within the tile.
        const Vec3 shift = (set.DrawnBounds().Center() - frame.Center()) * FOLLOW;
        set.LookAt({frame.min + shift, frame.max + shift}, CLIP_YAW, SIDE_PITCH, CLIP_TILE);
        tiles.push_back(set.Capture(CLIP_TILE, fmt::format("{} {:.2f}", clip.Name(), time)));
    }
}

void DrawModel(Set& set, const SheetReceiver& receive) {
    StartInStudio(set, set.GetSettings().studio);
    const Request& request = set.GetRequest();
    const Rig* rig = set.Subject().GetInChildren<Rig>();
    const std::vector<const Clip*> clips = ChosenClips(rig, request);
    // Measured before any clip is shown, because the side views and the strips are framed by the
    // pose at rest.
    const Bounds rest = set.DrawnBounds();

    if (!request.view.empty()) {
        // With a view the list holds requested names alone. The bounds are taken anew below, since
        // the pose or the time passed may have changed them.
        if (clips.empty()) {
            set.Pass(request.time.value_or(0));
        } else {
            rig->Show(*clips.front(), request.time.value_or(0));
        }
        return receive("", LargeView(set, set.DrawnBounds()));
    }

    Tiles sides;
    for (const float yaw : SIDE_YAWS) {
        set.LookAt(rest, yaw, SIDE_PITCH, SIDE_TILE);
        sides.push_back(set.Capture(SIDE_TILE));
    }
    receive("", Arrange(sides, sides.size()));

    // Room for limbs to swing.
    const Vec3 reach = rest.Size() * Vec3(0.1f, 0.08f, 0.1f);
    const Bounds frame{rest.min - reach, rest.max + reach};
    // Each clip fills a row, so 12 clips give two sheets of five rows and a third, "-clips3", of
    // two. Without clips the side views are the only sheet.
    for (size_t first = 0; first < clips.size(); first += CLIPS_PER_SHEET) {
        Tiles strips;
        for (size_t i = first; i < std::min(first + CLIPS_PER_SHEET, clips.size()); ++i) {
            AddClipStrip(set, *rig, *clips[i], frame, strips);
        }
        receive(fmt::format("-clips{}", first / CLIPS_PER_SHEET + 1), Arrange(strips, CLIP_FRAMES));
    }
}

// How long an effect lasts and how far it reaches.
struct Extent {
    float seconds = 0;
    Bounds box;
};

void StartEffect(Set& set) {
    // The same dice as in the rehearsal, by which the picture is framed.
    Random::Seed(0);
    set.Start();
    for (ParticleSystem* system : set.Subject().GetAllInChildren<ParticleSystem>()) {
        system->Play(WithChildren::NO);
    }
}

// Plays the effect without taking pictures and joins the bounds of all steps, so that one camera
// position can hold the whole of it. The duration runs to the last step that drew something, so a
// pause in between does not cut it short. The set is used up by this, and drawing needs a fresh
// one.
Extent Rehearse(Set& set) {
    constexpr float STEP = 0.05f;
    constexpr float LONGEST = 3;
    StartEffect(set);
    Extent extent;
    for (float time = STEP; time <= set.GetRequest().time.value_or(LONGEST); time += STEP) {
        set.Pass(STEP);
        if (const Bounds box = set.DrawnBounds(); !box.IsEmpty()) {
            extent.seconds = time;
            extent.box.Add(box);
        }
    }
    return extent;
}

void DrawEffect(Set& set, const Extent& extent, const SheetReceiver& receive) {
    set.Add(set.GetSettings().darkStudio);
    StartEffect(set);
    if (!set.GetRequest().view.empty()) {
        set.Pass(set.GetRequest().time.value_or(extent.seconds / 3));
        return receive("", LargeView(set, extent.box));
    }

    set.LookAt(extent.box, 0, SIDE_PITCH, EFFECT_TILE);
    Tiles tiles;
    float time = 0;
    for (int frame = 1; frame <= EFFECT_FRAMES; ++frame) {
        // Closer together at the start, where most happens.
        const float share = static_cast<float>(frame) / (EFFECT_FRAMES + 1);
        // Each step is measured from the time really reached to the frame's own target, so
        // rounding to 60ths does not add up. For an effect of 3 seconds the first targets, 0.065
        // and 0.196, give steps of 4 and 8 frames, and the tenth picture falls near 2.58. The
        // minimum of one frame keeps time moving in very short effects.
        const float step =
            std::max(std::round((extent.seconds * std::pow(share, 1.6f) - time) * 60), 1.0f) / 60;
        set.Pass(step);
        time += step;
        tiles.push_back(set.Capture(EFFECT_TILE, fmt::format("{:.2f}", time)));
    }
    receive("", Arrange(tiles, EFFECT_FRAMES / 2));
}

void DrawLocation(Set& set, const SheetReceiver& receive) {
    const Settings& settings = set.GetSettings();
    set.Start();
    Node& enemyPlace = set.Add(settings.enemyPlace);
    Node& standIn = set.Add(settings.standIn, &enemyPlace);
    const auto placeStandIn = [&](const Settings::Pose* pose) {
        standIn.SetParent(pose && pose->facesPlayer ? nullptr : &enemyPlace, false);
    };
    placeStandIn(FindPose(set));
    set.Pass(set.GetRequest().time.value_or(ARRIVAL_TIME));
    if (!set.GetRequest().view.empty()) {
        return receive("", LargeView(set, set.DrawnBounds()));
    }
    Tiles tiles;
    for (const Settings::Pose& pose : settings.poses) {
        placeStandIn(&pose);
        set.LookFrom(pose);
        tiles.push_back(set.Capture(POSE_TILE, pose.name));
    }
    // Rounding up gives the odd tile to the upper row: seven poses make rows of four and three.
    receive("", Arrange(tiles, (tiles.size() + 1) / 2));
}

bool IsScreen(std::optional<Kind> kind) {
    return kind == Kind::SCREEN || kind == Kind::SCENE;
}

void ShowScreen(Set& set, Kind kind) {
    const Settings& settings = set.GetSettings();
    // A guessed scene has a camera of its own; a screen is seen from the first pose, so the
    // settings must hold at least one.
    if (kind == Kind::SCREEN) {
        set.Add(settings.darkStudio);
        set.LookFrom(settings.poses.front());
    }
    const bool needsCanvas = kind == Kind::SCREEN && !set.Subject().GetInChildren<Canvas>();
    set.Start(needsCanvas ? &set.Add(settings.canvas) : nullptr);
    set.Pass(set.GetRequest().time.value_or(kind == Kind::SCENE ? ARRIVAL_TIME : SETTLING_TIME));
}

Bitmap DrawScreen(Set& set, Kind kind, Pixels size) {
    ShowScreen(set, kind);
    return set.Capture(size);
}

// The body's own box, with its depth kept within its width about its origin, so that a long tail or a
// far-flung stone does not make it look small beside the others.
Bounds Silhouette(Bounds box) {
    // A box 2 wide that runs in depth from -5 to 0.8 is cut to -1 to 0.8; its width and height
    // stay.
    const float reach = box.Size().x / 2;
    box.min.z = std::max(box.min.z, -reach);
    box.max.z = std::min(box.max.z, reach);
    return box;
}

} // namespace

bool DrawSheets(const std::string& name, const Request& request, Renderer& renderer,
                const SheetReceiver& receive) {
    // Only one engine runs at a time, and a screen's size is fixed for a run.
    std::optional<Set> set;
    // emplace destroys the old Set before it builds the new one, which keeps two engines from
    // overlapping. References to the old set end there.
    const auto freshSet = [&](Pixels screen) -> Set& { return set.emplace(name, request, renderer, screen); };

    freshSet(PHONE);
    const std::optional<Kind> kind = request.kind ? request.kind : GuessKind(*set);
    if (kind == Kind::MODEL) {
        DrawModel(*set, receive);
    } else if (kind == Kind::EFFECT) {
        const Extent extent = Rehearse(*set);
        DrawEffect(freshSet(PHONE), extent, receive);
    } else if (kind == Kind::LOCATION) {
        DrawLocation(*set, receive);
    } else if (IsScreen(kind) && !request.view.empty()) {
        receive("", DrawScreen(*set, *kind, PHONE));
    } else if (IsScreen(kind)) {
        Tiles tiles;
        // The set that served the guess is dropped unstarted, and each width then gets its own.
        for (const int width : SCREEN_WIDTHS) {
            const Pixels size(width, PHONE.y);
            tiles.push_back(DrawScreen(freshSet(size), *kind, size));
        }
        receive("", Arrange(tiles, tiles.size()));
    }
    // False only when no kind was requested and none could be guessed; receive has not been called
    // then.
    return kind.has_value();
}

std::optional<std::vector<std::string>> ScreenMisfits(const std::string& name, const Request& request,
                                                      Renderer& renderer, int width) {
    Set set(name, request, renderer, Pixels(width, PHONE.y));
    const std::optional<Kind> kind = request.kind ? request.kind : GuessKind(set);
    if (!IsScreen(kind)) {
        // Differs from an empty list, which means that the screen was checked and nothing was
        // found.
        return std::nullopt;
    }
    ShowScreen(set, *kind);
    return Sight().Misfits();
}

Bitmap DrawLineup(const std::vector<std::string>& names, const Request& request, Renderer& renderer) {
    Tiles tiles;
    for (const std::string& name : names) {
        // Only one engine runs at a time.
        Set set(name, request, renderer, PHONE);
        StartInStudio(set, set.GetSettings().studio);
        set.LookAt(Silhouette(set.DrawnBounds()), LINEUP_YAW, SIDE_PITCH, LINEUP_TILE);
        tiles.push_back(set.Capture(LINEUP_TILE, set.Subject().Name()));
    }
    return Arrange(tiles, std::min(tiles.size(), LINEUP_COLUMNS));
}

} // namespace tools
