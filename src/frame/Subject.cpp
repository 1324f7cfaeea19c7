/*
 * Holds the base behaviour that derived subjects can override.
 */
#include "frame/Subject.h"

void Subject::MakeStringMiss() {
    hasError = true;
}

bool Subject::IsUnique(const Subject&) const {
    return true;
}
