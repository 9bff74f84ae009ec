// The battle-pet team chosen before a story stage or a challenge: the owned
// pets as candidates, 12 a page, and the four team slots of Catdisp::nBattlePet
// (slot 0 fights beside the hero). The stage select and the challenge screens
// share the rule, the panel's drawing and its touch rectangles.
#pragma once

#include <string>

class Games;
namespace GTW {
class Graphics;
}

namespace petTeam {

constexpr int kMaxCandidates = 40;
constexpr int kPerPage = 12;
constexpr int kTeamSlots = 4;
constexpr int kPetRecords = 60;

// Rows of the pet table that a pet record can stand for (at most the 60 records).
int petRows();
// A pet index that names a pet record of the table.
bool isPetIndex(int pet);
// Pet 0 is always owned; the owned pets of the table in row order, at most
// 40, the rest of the list -1. Answers the count.
int buildCandidates(int (&candidates)[kMaxCandidates]);
// Candidate `index` of the list joins the team, or leaves it when it is in it.
// Answers true when the team changed (a full team toasts, a missing candidate logs).
bool touchCandidate(const int (&candidates)[kMaxCandidates], int count, int index);
// Team slot j emptied; true when it held a pet.
bool emptySlot(int slot);
// The summary of the team's bonuses.
std::string teamInfo(Games* game);

// The team panel of UI set 59 frame 3: candidates of the page, page arrows,
// the four slots, the start button and the summary.
void drawPanel(GTW::Graphics* g, const int (&candidates)[kMaxCandidates], int count, int page, int pageCount,
               const std::string& info);
// Rectangles of the panel from `firstSlot` on: start 713, team slots
// 750-753, page arrows 742/743 and the 16 candidate anchors 730-745.
void setPanelRects(int firstSlot);
// Page moves of codes 742 (forward, not above pageCount) and 743 (back, not below 0).
void turnPage(int code, int& page, int pageCount);

}  // namespace petTeam
