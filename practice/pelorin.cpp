#include "practice/pelorin.h"
