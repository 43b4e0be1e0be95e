// Generators of division.
#include "practice/generators.h"

namespace pelorin {

GeneratorFn divisionGenerator(GeneratorId id)
{
    (void)id;
    return nullptr;
}

}  // namespace pelorin
