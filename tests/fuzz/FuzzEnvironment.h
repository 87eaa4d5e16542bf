// What the fuzz targets that drive forms start from: the suites' headless
// environment (tests/support/TestEnvironment.h) on Qt's offscreen platform,
// with errors that a handler or a look raises dropped as the application
// reports them; only what escapes is a finding.
#pragma once

#include "support/TestEnvironment.h"

void InstallFuzzEnvironment();
