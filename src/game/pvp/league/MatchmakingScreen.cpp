/*
 * Spins a row of cards to a stop at a random index, then leads into the fight. Init collects the
 * cards and wires the tweens; ShowUp draws the stop, dresses the opponent robot and its card
 * alike, and starts the tweens with staggered delays. From there control runs through callbacks:
 * the chooser's end calls OnChooserEnd, which tells PVPscreenMenu and starts the get-ready tween,
 * whose end runs StartBattle. HideDown ends a search, either cancelled or closed along with the
 * league screen.
 */
#include "game/pvp/league/MatchmakingScreen.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/EnemyController.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/pvp/league/FakeOpponentVar.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/league/PvpRealPlayerRobotView.h"

namespace game {
namespace {

constexpr int FIRST_STOP = 10;
// Twelve keeps SpinTime's divisor, cards - 10 - 1, at 1 or more; eleven cards would make it 0.
constexpr int LEAST_CARDS = 12;
constexpr float SPIN_MIN = 2;
constexpr float SPIN_EXTRA = 1.5f;
constexpr float SHAKE_REACH = 40;

} // namespace

void MatchmakingScreen::Bind(Fields& fields) {
    fields.Required("txt_searching", txt_searching);
    fields.Required("txt_dots", txt_dots);
    fields.Required("rt_txtGetReady", rt_txtGetReady);
    fields.Required("rt_vs", rt_vs);
    fields.Required("imgs_vs", imgs_vs);
    fields.Optional("vs_maxScale", vs_maxScale);
    fields.Required("pe_circlesVS", pe_circlesVS);
    fields.Required("rts_lines", rts_lines);
    fields.Required("rt_realPlayer", rt_realPlayer);
    fields.Required("rt_opponent", rt_opponent);
    fields.Required("playerView", playerView);
    fields.Required("rt_fakeOpponentsContent", rt_fakeOpponentsContent);
    fields.Optional("fakeOpponentsContent_stdPosX", fakeOpponentsContent_stdPosX);
    fields.Optional("wait_startBattle", wait_startBattle);
}

float MatchmakingScreen::SpinTime(int count, int cards) {
    // With 20 cards, a stop at 14 gives 2 + 1.5 * 4 / 9, about 2.67 s.
    return SPIN_MIN + SPIN_EXTRA * std::min(1.f, static_cast<float>(count - FIRST_STOP) /
                                                     static_cast<float>(cards - FIRST_STOP - 1));
}

void MatchmakingScreen::Init() {
    for (FakeOpponentVar* card :
         rt_fakeOpponentsContent->GetAllInChildren<FakeOpponentVar>(Search::INCLUDE_INACTIVE)) {
        card->Init();
        fakeOpponentVars.emplace_back(card);
    }
    if (fakeOpponentVars.size() < LEAST_CARDS) {
        throw std::runtime_error("the roulette needs twelve cards or more");
    }
    const GridLayout& grid = rt_fakeOpponentsContent->Require<GridLayout>();
    cellWidth = grid.CellSize().x;
    cellSpacingX = grid.Spacing().x;
    // Read before the first ShowUp, since ResetView scales this node to 0 and the shake moves it:
    // these are the resting values that the tweens come back to.
    vsScale = rt_vs->LocalScale();
    vsPosY = rt_vs->AnchoredPosition().y;

    tween_dots.looping = Tween::Looping::REPEAT;
    tween_dots.onRepeat = [this] {
        // Each repeat adds a dot, and the one after "..." starts again from an empty text.
        const std::string dots = txt_dots->GetText();
        txt_dots->SetText(dots.size() >= 3 ? "" : dots + ".");
    };
    tween_vs.onComplete = [this] { pe_circlesVS->Play(); };
    tween_chooser.onComplete = [this] { OnChooserEnd(); };
    tween_getReady.onStartDelayComplete = [this] { rt_txtGetReady->SetActive(true); };
    tween_getReady.onComplete = [this] { StartRoutine(StartBattle()); };
    tween_hide.onComplete = [this] { Owner().SetActive(false); };
    Owner().SetActive(false);
}

void MatchmakingScreen::PlaceVersus(float progress) {
    // Shrinks from vs_maxScale to the scene's own scale with an eased progress, while the images'
    // alpha takes the raw one.
    rt_vs->SetLocalScale(Lerp(Vec3(vs_maxScale), vsScale, Easing::OutBack(progress)));
    for (const Ref<Image>& image : imgs_vs) {
        image->SetAlpha(progress);
    }
}

void MatchmakingScreen::ShakeVersus(float progress) {
    rt_vs->SetAnchoredPosition({EquipSlotsController::Bounce(progress) * SHAKE_REACH, vsPosY});
}

void MatchmakingScreen::PlaceRow(float progress) {
    // Moves along x in spite of the distance's name. With a resting x of -3 and a distance of
    // 1430, the row ends at -1433.
    rt_fakeOpponentsContent->SetAnchoredPosition(
        {fakeOpponentsContent_stdPosX - chosenOpponent_deltaY * progress,
         rt_fakeOpponentsContent->AnchoredPosition().y});
}

void MatchmakingScreen::PlaceGetReady(float progress) {
    rt_txtGetReady->SetLocalScale(progress);
    for (const Ref<Node>& line : rts_lines) {
        line->SetLocalScale({progress, 1, 1});
    }
}

void MatchmakingScreen::ShowUp(float hardnessPercent) {
    Owner().SetActive(true);
    isActive = true;
    playerView->Prepare();

    const int cards = static_cast<int>(fakeOpponentVars.size());
    // The count is also the index of the chosen card, so it has to stay below the number of cards.
    const int count = Random::Range(FIRST_STOP, cards);
    tween_chooser.SetTime(SpinTime(count, cards));
    // Only the cards before the stop are filled here, with -1 in place of each ID. The chosen card
    // has to wait until the robot's look is known.
    for (int i = 0; i < count; ++i) {
        fakeOpponentVars[i]->Prepare(-1, -1, -1);
    }
    chosenOpponent = fakeOpponentVars[count];
    // The opponent robot is dressed, and its card with it.
    const OpponentLook look = EnemyController::inst->PreparePvP(hardnessPercent);
    chosenOpponent->Prepare(look.attachID, look.colorID, look.faceID);
    rt_fakeOpponentsContent->SetAnchoredPosition({0, rt_fakeOpponentsContent->AnchoredPosition().y});
    // One step is a cell and its gap: a stop at 12 with cells of 100 and gaps of 10 travels 13 *
    // 110 = 1430.
    chosenOpponent_deltaY = static_cast<float>(count + 1) * (cellWidth + cellSpacingX);

    ResetView();
    tween_searching.Start();
    tween_dots.Start();
    tween_player.Start(0.08f);
    tween_vs.Start(0.32f);
    tween_opponent.Start(0.56f);
    tween_chooser.Start(0.56f);
}

void MatchmakingScreen::ResetView() {
    // A hide still running from a cancelled search would switch the screen off when it completes.
    tween_hide.Break();
    Owner().SetLocalScale(1);
    txt_searching->Owner().SetActive(true);
    txt_dots->Owner().SetActive(true);
    rt_txtGetReady->SetActive(false);
    txt_dots->SetText("");
    SetCaptionsAlpha(0);
    for (const Ref<Node>& line : rts_lines) {
        line->SetLocalScale({0, 1, 1});
    }
    for (Node* node : {rt_realPlayer.Get(), rt_opponent.Get(), rt_vs.Get()}) {
        node->SetLocalScale(0);
    }
    rt_vs->SetAnchoredPosition({0, vsPosY});
    tween_vsShake.Break();
}

void MatchmakingScreen::SetCaptionsAlpha(float alpha) {
    txt_searching->SetAlpha(alpha);
    txt_dots->SetAlpha(alpha);
}

void MatchmakingScreen::OnChooserEnd() {
    // Goes first, as it locks the cancel button and marks the fight as started; after this the
    // search can't be cancelled.
    PVPscreenMenu::inst->OnOpponentChosen();
    pe_circlesVS->StopAndClear();
    tween_dots.Break();
    txt_searching->Owner().SetActive(false);
    txt_dots->Owner().SetActive(false);
    tween_vsShake.Start();
    // The caption appears after this delay. With the default wait, the fight is signalled 0.3 +
    // 0.45 + 0.55 = 1.3 s after the row stops.
    tween_getReady.Start(0.3f);
    SoundPlayer::inst()->PlayGunReloadSound(1);
}

Routine MatchmakingScreen::StartBattle() {
    co_await Seconds(wait_startBattle);
    fightBegins.Raise();
    MainCamera::inst->Prepare();
    // Once its panel is hidden, the league screen raises GameLoop::playPressed, because
    // OnOpponentChosen has set pvpBattleStarted.
    PVPscreenMenu::inst->HideDown();
    NewMainMenu::inst->HideDown();
}

void MatchmakingScreen::HideDown(bool onPVPmenuHide) {
    if (!isActive) {
        return;
    }
    isActive = false;
    // Broken so that a cancelled search can't still reach OnChooserEnd or StartBattle through
    // their callbacks.
    tween_chooser.Break();
    tween_vsShake.Break();
    tween_getReady.Break();
    pe_circlesVS->StopAndClear();
    // Played backward, the scale runs from 1 to 0, and the tween's completion switches the screen
    // off. When the league screen closes, its next ShowUp sees to that instead.
    if (!onPVPmenuHide) {
        tween_hide.Play(Tween::Direction::BACKWARD, 0.2f, Easing::InQuad);
    }
}

} // namespace game
