/*
 * Fills one line of the tournament table on screen. Show sets the name, points and colours from a
 * TournamentRow, while ShowPrize sets the place number and, from place 4 on, the prize, so a full
 * line needs both calls. The position text and the prize effect may be missing from the scene, and
 * their uses are guarded for that.
 */
#include "game/pvp/tournament/TournamentPlayerWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/IAP_offerFX.h"

namespace game {
namespace {

constexpr int TOP_PLACES = 3;
constexpr Color PLAYER_TEXT{0, 1, 0, 1};

} // namespace

void TournamentPlayerWindow::Bind(Fields& fields) {
    fields.Optional("text_position", text_position);
    fields.Required("text_playerName", text_playerName);
    fields.Required("text_ppAmount", text_ppAmount);
    fields.Required("text_prize", text_prize);
    fields.Required("img_prize", img_prize);
    fields.Required("img_playerBG", img_playerBG);
    fields.Required("img_prizeBG", img_prizeBG);
    fields.Optional("rt_posWrapper", rt_posWrapper);
    fields.Optional("prizeFX", prizeFX);
}

void TournamentPlayerWindow::Init() {
    Owner().SetLocalScale(1);
    if (prizeFX) {
        prizeFX->Init();
    }
}

void TournamentPlayerWindow::Show(const TournamentRow& row) {
    SetName(row.name);
    text_ppAmount->SetText(std::to_string(row.ppAmount));
    const Color text = row.isPlayer ? PLAYER_TEXT : Color::WHITE;
    text_playerName->SetColor(text);
    if (text_position) {
        text_position->SetColor(text);
    }
    // The top three keep the scene's backgrounds even when the player stands there. From place 4
    // on white is set explicitly, because an earlier Show may have tinted this window for the
    // player.
    if (row.position > TOP_PLACES) {
        const Color background = row.isPlayer ? playerColor : Color::WHITE;
        img_playerBG->SetColor(background);
        img_prizeBG->SetColor(background);
    }
}

void TournamentPlayerWindow::SetName(const std::string& name) {
    text_playerName->SetTextShortened(name);
}

void TournamentPlayerWindow::ShowPrize(const TournamentPrize& prize, int place, const TexturePtr& picture) {
    if (text_position) {
        text_position->SetText(std::to_string(place));
    }
    if (place <= TOP_PLACES) {
        return;
    }
    text_prize->SetText(std::to_string(prize.prizeAmount));
    // Without a picture the image keeps the one it has, though the amount is already replaced.
    if (picture) {
        img_prize->SetPicture(picture);
    }
}

void TournamentPlayerWindow::StartPrizeFX() {
    if (prizeFX) {
        prizeFX->StartFX();
    }
}

void TournamentPlayerWindow::StopPrizeFX() {
    if (prizeFX) {
        prizeFX->StopFX();
    }
}

} // namespace game
