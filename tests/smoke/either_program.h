// Either program by its name, on the Qt face: for the tests that check one thing of both programs.
#pragma once

#include <memory>
#include <string>

#include "counter/rondelo.h"
#include "program/pelorin.h"
#include "smoke_util.h"

namespace smoke {

// "pelorin" or "rondelo", made with its face once the test program's application exists.
struct EitherProgram {
    explicit EitherProgram(const std::string& name)
        : program((app(), name == "pelorin") ? std::unique_ptr<tk::Program>(new pelorin::Pelorin)
                                              : std::unique_ptr<tk::Program>(new rondelo::Rondelo)),
          face(*program, CLASSROOM_ASSETS_DIR)
    {
    }
    ~EitherProgram()
    {
        if (!program->ended())
            program->run([this] { program->End(); });
    }
    std::unique_ptr<tk::Program> program;
    tk::qt::QtFace face;
};

}  // namespace smoke
