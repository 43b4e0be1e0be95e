// rondelo: the classroom counter. The program starts with its main window; there is no other way in.
#include "apps/program_main.h"
#include "counter/frmMain.h"

int main(int argc, char** argv) { return programMain<rondelo::Rondelo, rondelo::frmMain>(argc, argv); }
