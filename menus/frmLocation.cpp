#include "menus/frmLocation.h"

#include <algorithm>

namespace pelorin {

frmLocation::frmLocation(tk::Program& program) : PelorinWindow(program, "frmLocation")
{
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    Dir1.onClick = [this] { Dir1_Click(); };
}

void frmLocation::design()
{
    Caption = "Choose Folder";
    designFixedDialog(tk::StartUpPosition::CenterOwner);
    // The design's size is the inside of the dialog: the folder box stands near its lower edge.
    setClientSize(5985, 3570);

    Label1.Caption = "Look in:";
    Label1.Move(120, 200, 855, 255);
    Drive1.Move(1200, 120, 3255, 315);
    Dir1.Move(120, 600, 4335, 2340);
    Label2.Caption = "Folder name:";
    // Room for the label's text in the fonts that stand in for the design font.
    Label2.Move(120, 3180, 1035, 255);
    txtSavepath.Move(1200, 3120, 3255, 285);
    txtSavepath.Locked = true;
    cmdOK.Caption = "OK";
    cmdOK.Move(4680, 1080, 1215, 495);
    cmdOK.setDefault(true);
    cmdCancel.Caption = "Cancel";
    cmdCancel.Move(4680, 1920, 1215, 495);
    cmdCancel.setCancel(true);
}

void frmLocation::showFolder(const std::string& folder)
{
    Drive1.setDrive(folder);
    Dir1.setPath(folder);
    txtSavepath.Text = folder;
}

void frmLocation::Form_Load()
{
    fallingBack_ = false;
    try {
        showFolder(p.options.resultsFolder);
        return;
    } catch (const tk::FolderError&) {
    }
    // The stored folder is gone (a stick unplugged, a folder removed): the program's folder takes
    // its place at once, chooser cancelled or not.
    p.options.resultsFolder = p.programFolder().string();
    // When even that cannot be shown the chooser opens on what it could show, and the box keeps
    // the results folder, so OK without a choice changes nothing.
    try {
        Drive1.setDrive(p.options.resultsFolder);
    } catch (const tk::FolderError&) {
    }
    try {
        Dir1.setPath(p.options.resultsFolder);
    } catch (const tk::FolderError&) {
    }
    txtSavepath.Text = p.options.resultsFolder;
}

void frmLocation::Drive1_Change()
{
    try {
        Dir1.setPath(tk::currentFolderOf(p.fileSystem(), Drive1.Drive()));
        return;
    } catch (const tk::FolderError&) {
    }
    // Going back to the drive of the folder shown is tried once; if that drive cannot be read
    // either, the lists stay as they are.
    if (fallingBack_)
        return;
    p.MsgBox("The selected drive is not available.", tk::MsgButtons::OkOnly, tk::MsgIcon::Critical,
             "Choose Location");
    fallingBack_ = true;
    try {
        Drive1.setDrive(Dir1.Path());
    } catch (const tk::FolderError&) {
        // Its drive is gone too: the list shows that drive all the same, as the folder list does.
        try {
            const std::string drive = tk::driveOf(p.fileSystem(), Dir1.Path());
            const auto it = std::find(Drive1.items.begin(), Drive1.items.end(), drive);
            Drive1.Text = drive;
            Drive1.ListIndex = it == Drive1.items.end() ? -1 : int(it - Drive1.items.begin());
        } catch (const tk::FolderError&) {
        }
    }
    fallingBack_ = false;
}

void frmLocation::Dir1_Change()
{
    txtSavepath.Text = Dir1.Path();
}

void frmLocation::Dir1_Click()
{
    try {
        Dir1.setPath(Dir1.entryPath(Dir1.ListIndex));
    } catch (const tk::FolderError&) {
        // A folder removed since the list was made: the list stays on the folder it shows.
        Dir1.select(Dir1.openIndex());
    }
}

void frmLocation::cmdOK_Click()
{
    p.options.resultsFolder = txtSavepath.Text;
    Unload();
}

void frmLocation::cmdCancel_Click() { Unload(); }

}  // namespace pelorin
