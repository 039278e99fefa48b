/*
 * Defines the virtual destructor once, out of line.
 */
#include <editor/Src/View_base.h>

View_base::~View_base() = default;
