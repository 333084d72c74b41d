// The face of a human seat in the settings dialog: a stock face or a face-maker face, chosen
// with the face chooser and reported back to the settings dialog's working copy of the seat.
#pragma once

#include <cstdint>

#include "shell/facechoicedialog.h"

class SettingsDialog;

class HumanSettingsDialog : public FaceChoiceDialog {
public:
    // The seat's working copy gives the type, stock face and face file; the settings dialog that
    // opened it hears OK and Cancel. Either may go first.
    HumanSettingsDialog(int seat, char type, char stockFace, const char* faceFile,
                        SettingsDialog* owner = nullptr);
    ~HumanSettingsDialog() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override;

    int32_t GetFaceMakerButtonView() override { return 3300223; }
    int32_t GetFaceMakerButtonX() override { return 186; }
    int32_t GetFaceMakerButtonY() override { return 173; }
    int32_t GetFaceMakerButtonSpacing() override { return -1; }
    int32_t GetDirectionsWidth() override { return 143; }
    int32_t GetDirectionsHeight() override { return 70; }
    int32_t GetDirectionsX() override { return 182; }
    int32_t GetDirectionsY() override { return 135; }
    int32_t GetDeleteButtonX() override { return 210; }
    int32_t GetDeleteButtonY() override { return 44; }
    int32_t GetTabsX() override { return 208; }
    int32_t GetTabsY() override { return 83; }
    int32_t GetTabSpacing() override { return 20; }
    int32_t GetFaceStripX() override { return 15; }
    int32_t GetFaceStripY() override { return 43; }
    int32_t GetVoiceX() override { return 16; }
    int32_t GetVoiceY() override { return 180; }
    void OnFaceSelectionChanged(int index, const char* faceFile) override;
    void OnFaceChosen(char kind, char stockIndex, const char* faceFile) override;

    int GetSeat() const { return m_nSettingsSeat; }
    char GetFaceType() const { return m_cFaceType; }
    char GetStockFace() const { return m_cStockFace; }
    const char* GetChosenFaceFile() const { return m_szChosenFaceFile; }
    void ForgetOwner() { m_pOwner = nullptr; }

private:
    void SetChosenFaceFile(const char* faceFile);

    int32_t m_nSettingsSeat;
    char m_cFaceType;
    char m_cStockFace;
    char m_szChosenFaceFile[28] = {};
    SettingsDialog* m_pOwner;
};
