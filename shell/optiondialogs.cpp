/*
 * Fills the shell's option dialog slots with hooks. A build function makes and prepares the
 * dialog, and a present function, where a slot has one, opens that same dialog, so the two hooks
 * of a slot must agree on the dialog's class.
 */
#include "shell/optiondialogs.h"

#include "shell/backgroundsdialog.h"
#include "shell/cardsdialog.h"
#include "shell/environmentdialog.h"
#include "shell/facecreatordialog.h"
#include "shell/rewardsdialog.h"
#include "shell/setupwizarddialog.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/spacemakerdialog.h"

namespace {

// Serves the dialogs that need nothing from the request: a default constructor followed by Init is
// enough.
template <class D>
kivDialogBox* Build(const ShellDialogRequest&) {
    auto* dialog = new D;
    dialog->Init();
    return dialog;
}

// A product without wizard pages never opens the wizard.
kivDialogBox* BuildWizard(const ShellDialogRequest& request) {
    Shell* shell = GetShell();
    if (!shell || shell->GetNumSetupWizardPages() == 0) return nullptr;
    auto* wizard = new SetupWizardDialog(request.m_pPlayer);
    wizard->Init();
    return wizard;
}

void PresentWizard(kivDialogBox* dialog, const ShellDialogRequest&) {
    // A null dialog, as BuildWizard may return, fails the cast and nothing is opened.
    if (auto* wizard = dynamic_cast<SetupWizardDialog*>(dialog)) wizard->Open();
}

kivDialogBox* BuildFaceCreator(const ShellDialogRequest& request) {
    return MakeFaceCreatorDialog(nullptr, request.m_pszFile);
}

void PresentFaceCreator(kivDialogBox* dialog, const ShellDialogRequest&) {
    // This cast is unchecked, so the slot's builder has to yield a FaceCreatorDialog.
    static_cast<FaceCreatorDialog*>(dialog)->Open();
}

kivDialogBox* BuildRewards(const ShellDialogRequest&) {
    auto* dialog = new RewardsMainDialog(true);
    dialog->Create();
    return dialog;
}

void PresentRewards(kivDialogBox* dialog, const ShellDialogRequest&) {
    static_cast<RewardsMainDialog*>(dialog)->Open();
}

}  // namespace

void InstallOptionDialogs() {
    // The template argument is the only link between a slot number and its dialog class here.
    SetShellDialogHooks(SHELL_DIALOG_ENVIRONMENT, {Build<EnvironmentDialog>, nullptr, false});
    SetShellDialogHooks(SHELL_DIALOG_SETUP_WIZARD, {BuildWizard, PresentWizard, false});
    SetShellDialogHooks(SHELL_DIALOG_BACKGROUNDS, {Build<BackgroundsDialog>, nullptr, false});
    SetShellDialogHooks(SHELL_DIALOG_CARDS, {Build<CardsDialog>, nullptr, false});
    SetShellDialogHooks(SHELL_DIALOG_FACE_CREATOR, {BuildFaceCreator, PresentFaceCreator, false});
    SetShellDialogHooks(SHELL_DIALOG_REWARDS, {BuildRewards, PresentRewards, false});
    SetShellDialogHooks(SHELL_DIALOG_SPACEMAKER, {Build<SpacemakerDialog>, nullptr, false});
}
