// pelorin: arithmetic practice. The program starts with its main menu; there is no other way in.
#include <QApplication>

#include "apps/assets_folder.h"
#include "menus/frmMenu.h"
#include "toolkit/qt/qt_face.h"

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelorin");

    pelorin::Pelorin program;
    tk::qt::QtFace face(program, assetsFolder());
    program.run([&] { program.win<pelorin::frmMenu>(); });
    return program.ended() ? 0 : face.exec();
}
