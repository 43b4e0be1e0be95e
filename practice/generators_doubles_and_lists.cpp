// Generators of doubles, near doubles, small differences and fixed lists.
#include "practice/generators.h"

namespace pelorin {

GeneratorFn doublesAndListsGenerator(GeneratorId id)
{
    (void)id;
    return nullptr;
}

}  // namespace pelorin
