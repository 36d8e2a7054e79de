/*
 * Queues and animates the battle's banners. ShowMessage fills `current` and starts Run, or fills
 * `next` if a banner is showing. Run then takes one banner after another through flying in,
 * staying or being held, and fading out, until none is left. The tweens call back into FlyIn,
 * SetAlpha and Pulse meanwhile.
 */
#include "game/battle/banners/GUImessage.h"

#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/statistics/MyGameTj.h"

namespace game {
namespace {

constexpr Vec2 LANDING{0, -140};
constexpr std::array<Vec2, 3> STARTS{Vec2(0, 60), Vec2(-300, -135), Vec2(300, -135)};
constexpr float MAX_TILT = 3.5f;
constexpr float LOWEST_RANDOM_Y = -20;
constexpr float FIGHT_Y = -70;

// Starts the tween and waits frame by frame until it ends. It keeps just the pointer, so the tween
// must outlive the routine.
Routine RunThrough(Tween* tween) {
    tween->Start();
    while (tween->IsActive()) {
        co_await NextFrame();
    }
}

Routine PlayGongSoon() {
    co_await Seconds(0.5f);
    SoundPlayer::inst()->PlayGong();
}

constexpr Color UNDERLAY{0.29411766f, 0.29411766f, 0.29411766f};

// By type: plain, victory, fight, defeat.
constexpr std::array<BannerStyle, 4> STYLES{{
    {.color = Color::WHITE},
    {.color = {0.16078432f, 0.8392157f, 0},
     .bold = true,
     .outlineWidth = 0.383f,
     .outlineColor = Color::WHITE},
    {.color = {1, 0.9411765f, 0},
     .bold = true,
     .italic = true,
     .outlineWidth = 0.261f,
     .underlayColor = UNDERLAY},
    {.color = {1, 0.22352941f, 0.5019608f},
     .bold = true,
     .italic = true,
     .outlineWidth = 0.261f,
     .underlayColor = UNDERLAY},
}};

void ReportFight(int level, bool won) {
    NX::MyGameTj::Level(level, {"IsWin", won ? "1" : "0", "Revice", std::to_string(NX::GameCtrl::revice)});
}

} // namespace

void GUImessage::Bind(Fields& fields) {
    fields.Required("txtRT", txtRT);
    fields.Required("text_main", text_main);
    fields.Required("text_shadow", text_shadow);
    fields.Required("curveWin", curveWin);
    fields.Required("curveLoose", curveLoose);
}

void GUImessage::OnCreate() {
    inst = this;
    // The list's type is spelled out because the tweens are of different classes and share only
    // the base pointer.
    for (Tween* tween : std::initializer_list<Tween*>{&tweenFlyIn, &tweenFadeOut, &tweenSpecialEffect}) {
        tween->unscaledDeltaTime = true;
    }
    txtRT->SetActive(false);
}

void GUImessage::ShowFight(bool gong) {
    ShowMessage({.text = "战斗！", .type = MsgSpecialType::FIGHT, .mainY = FIGHT_Y});
    if (gong) {
        StartRoutine(PlayGongSoon());
    }
}

void GUImessage::ShowVictory() {
    ShowMessage({.text = "胜利了！", .type = MsgSpecialType::WIN, .cancelRemote = true});
    // The sound and the report go out at once, even if the banner itself has to wait its turn.
    SoundPlayer::inst()->PlayWin();
    // The saved level has moved on already.
    ReportFight(PlayerPrefsController::level - 1, true);
}

void GUImessage::ShowDefeat() {
    ShowMessage({.text = "失败！", .type = MsgSpecialType::LOOSE, .cancelRemote = true});
    SoundPlayer::inst()->PlayDefeatSound();
    ReportFight(PlayerPrefsController::level, false);
}

void GUImessage::ShowMessage(Message message) {
    if (message.text.empty()) {
        return;
    }
    // 0 is kept as a height of its own, and so is the fight's -70.
    if (message.mainY > 0) {
        message.mainY = Random::Range(LOWEST_RANDOM_Y, 0.0f);
    }
    if (!current) {
        current = std::move(message);
        // Run is started only while nothing shows, so two of them never move the same text.
        StartRoutine(Run());
    } else if (message.priorMsg) {
        // There is one waiting place, so a later message replaces the one already in it.
        next = std::move(message);
    }
}

void GUImessage::CancelRemote() {
    if (current && current->cancelRemote) {
        // Clearing the flag ends the waiting loop in Run. A second call during the same banner
        // finds it cleared and drops `next` instead.
        current->cancelRemote = false;
    } else {
        next.reset();
    }
}

Routine GUImessage::Run() {
    txtRT->SetActive(true);
    for (; current; current = std::exchange(next, std::nullopt)) {
        // Read before the fly-in, so a held banner released during it fades as soon as it has
        // landed, without a further stay.
        const float stay = current->cancelRemote ? 0 : current->timeStay;
        PrepareText();
        co_await RunThrough(&tweenFlyIn);
        co_await RealSeconds(stay);
        tweenSpecialEffect.Start();
        while (current->cancelRemote) {
            co_await NextFrame();
        }
        co_await RunThrough(&tweenFadeOut);
        // Pulse reads `current`, which the loop is about to replace or empty, so the effect must
        // stop first.
        tweenSpecialEffect.Break();
    }
    txtRT->SetActive(false);
}

void GUImessage::PrepareText() {
    Owner().SetAnchoredPosition({Owner().AnchoredPosition().x, current->mainY});
    text_main->SetText(current->text);
    text_shadow->SetText(current->text);
    // The type is the index, so the styles must stay in the order of MsgSpecialType.
    STYLES[static_cast<size_t>(current->type)].Dress(*text_main, *text_shadow);

    txtStartPos = STARTS[Random::Range(0, static_cast<int>(STARTS.size()))];
    tilt = Random::Range(-MAX_TILT, MAX_TILT);
    txtRT->SetLocalAngles({0, 0, tilt});
    // Puts the text at its start, with no size and no alpha, and so clears the scale that a
    // victory's pulse may have left.
    FlyIn(0);
}

void GUImessage::FlyIn(float progress) {
    const float eased = Easing::OutBack(progress);
    txtRT->SetAnchoredPosition(Lerp(txtStartPos, LANDING, eased));
    // OutBack runs past 1 before it settles, so the text briefly grows beyond its full size. The
    // alpha follows the plain progress instead.
    txtRT->SetLocalScale({eased, eased, 1});
    SetAlpha(progress);
}

void GUImessage::SetAlpha(float alpha) {
    text_main->SetAlpha(alpha);
    text_shadow->SetAlpha(alpha);
}

void GUImessage::Pulse(float progress) {
    if (current->type == MsgSpecialType::WIN) {
        txtRT->SetLocalScale(curveWin.Evaluate(progress));
    } else if (current->type == MsgSpecialType::LOOSE) {
        // The swing is added to the random tilt, so it goes around the angle at which the banner
        // landed.
        txtRT->SetLocalAngles({0, 0, tilt + curveLoose.Evaluate(progress)});
    }
}

} // namespace game
