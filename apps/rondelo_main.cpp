// rondelo: the classroom counter. The program starts with its main window; there is no other way in.
#include <QApplication>

#include "apps/assets_folder.h"
#include "counter/frmMain.h"
#include "toolkit/qt/qt_colourdialog.h"
#include "toolkit/qt/qt_face.h"

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Rondelo");

    rondelo::Rondelo program;
    tk::qt::QtFace face(program, assetsFolder());
    program.setColourDialog(std::make_unique<tk::qt::QtColourDialog>());
    program.run([&] { program.win<rondelo::frmMain>(); });
    return program.ended() ? 0 : face.exec();
}
