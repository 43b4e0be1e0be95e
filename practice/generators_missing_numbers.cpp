// Generators of missing-number questions.
#include "practice/generators.h"

namespace pelorin {

GeneratorFn missingNumberGenerator(GeneratorId id)
{
    (void)id;
    return nullptr;
}

}  // namespace pelorin
