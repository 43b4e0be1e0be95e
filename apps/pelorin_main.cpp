// pelorin: arithmetic practice. The program starts with its main menu; there is no other way in.
#include "apps/program_main.h"
#include "menus/frmMenu.h"

int main(int argc, char** argv) { return programMain<pelorin::Pelorin, pelorin::frmMenu>(argc, argv); }
