// The space maker: where the signed-in player places, moves, orders and sells decorations. The
// depth and position rules work on the decoration records and are kept apart from the controls.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/rewards.h"

class kivPlane;

// The placement of a record's item from the catalogue.
DecorationPlacement GetItemPlacement(int item);

// Depth: every placed record gets a compact value, the front layer (kinds 4 and 5) 200, 201, ...
// from back to front and the back layer (kinds 1 to 3) 99, 98, ... from front to back, with two
// values left free above each cuckoo clock for its overlay.
void RecomputePriorities(SpaceMakerItem* records, int count);
void BringToFront(SpaceMakerItem* records, int count, int r);
void SendToBack(SpaceMakerItem* records, int count, int r);
void MoveForwardBack(SpaceMakerItem* records, int count, int r, int direction);
// Whether another placed record of the same kind lies behind (direction -1) or in front (+1).
bool HasNeighbourInDirection(const SpaceMakerItem* records, int count, int r, int direction);

// Position: a step across the item's bounds becomes no step.
void ClampNudge(const SpaceMakerItem& record, int dx, int dy, int* outDx, int* outDy);
void NudgeItem(SpaceMakerItem& record, int dx, int dy);
// To the next usable preset after the one the record stands on.
void NextPosition(SpaceMakerItem& record);

// The open dialog's plane; null while none is open.
void SetSpacemakerPlane(kivPlane* plane, void (*selectRow)(int record));

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivlistbox.h"

class Player;

// A list of decorations: a double click only selects.
class SpaceMakerItemListBox : public kivListBox {
public:
    void OnRowDoubleClick(kivListBoxText* row) override {}
};

class SpacemakerDialog : public kivDialogBox {
public:
    SpacemakerDialog();
    ~SpacemakerDialog() override;
    void Init() override;
    void OnButtonClicked(int32_t id) override;
    void OnScrollBoxChanged(int32_t id) override;
    void UpdateControls();
    void MoveItem(int from, int to);
    void PlaceOnlyOnePlaque(int id);
    void SelectInUseRow(int r);
    // The record index of the selected row of a list; -1 without one.
    int GetSelectedRecord(int list);

    Player* m_pPreviewPlayer = nullptr;
    int32_t m_nPlaqueView = pictures::kPlaque;

private:
    SpaceMakerItemListBox* List(int id);
    void AddRow(int list, int record);
    int FindRow(int list, int record);
};
