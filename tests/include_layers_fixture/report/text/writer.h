// Uses the layer below, and one above it.
#pragma once

#include "apps/qorvex/program.h"
#include "source/base.h"
