/*
 * Fills one row of the board, from the store under `placeholderID` or from values handed in, and
 * both ways end in Show. A negative stored place marks the player's own row, whose texts are then
 * left to the caller. Background colour and visibility are set apart from the texts.
 */
#include "game/pvp/league/PvpOpponentWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/pvp/PvpText.h"

namespace game {

void PvpOpponentWindow::Bind(Fields& fields) {
    fields.Required("placeholderID", placeholderID);
    fields.Required("rt_innerWrapper", rt_innerWrapper);
    fields.Required("text_name", text_name);
    fields.Optional("text_place", text_place);
    fields.Required("text_points", text_points);
    fields.Optional("img_ratingBg", img_ratingBg);
    fields.Optional("img_playerNameBg", img_playerNameBg);
}

bool PvpOpponentWindow::ReadDataAndPrepare() {
    // Comes before the early return, so that a row hidden earlier shows again even when it turns
    // out to be the player's.
    SetContentShown(true);
    const PlaceAndPoints saved = PlayerPrefsController::GetPVPopponentPlaceAndPoints(placeholderID);
    if (saved.place < 0) {
        return true;
    }
    Show(PlayerPrefsController::GetPVPopponentName(placeholderID), saved.place, saved.points);
    return false;
}

void PvpOpponentWindow::ShowPlayer(const std::string& name, int place, int points) {
    Show(name, place, points);
}

void PvpOpponentWindow::Show(const std::string& name, int place, int points) {
    text_name->SetTextShortened(name);
    if (text_place) {
        text_place->SetText(fmt::format("#{}", place));
    }
    text_points->SetText(GroupedNumber(points));
}

void PvpOpponentWindow::RealPlayer_SetBgColor(bool alteredBgColor) {
    // White is written as well, so that a row highlighted before does not keep its tint.
    const Color color = alteredBgColor ? realPlayer_altrerdBGcolor : Color::WHITE;
    for (const Ref<Image>& image : {img_ratingBg, img_playerNameBg}) {
        if (image) {
            image->SetColor(color);
        }
    }
}

void PvpOpponentWindow::SetContentShown(bool shown) {
    rt_innerWrapper->SetActive(shown);
}

} // namespace game
