// What hovering the score sheet and the turn caption explains: each row's points for every seat
// and why, and between rounds who went out and that a click deals.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/rules/round_report.h"
#include "engine/rules/score_sheet.h"
#include "engine/rules/strong_player.h"

namespace vistra {

// Each sheet row's tooltip, by row (row 0, the names, has none).
QStringList SheetRowToolTips(const GameReport& report, const ScoreSheet& sheet);
// The tooltip of the turn caption for a seat: who went out and that a click deals, while the
// caption asks for a deal; and which way the computers play.
QString TurnCaptionToolTip(int seat, const GameReport& report, const ScoreSheet& sheet,
                           ComputerWay computers);

}  // namespace vistra
