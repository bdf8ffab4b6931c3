// What nearly every test source includes, parsed once for all test programs (see
// kwel_add_test_support). Only GoogleTest and standard headers: a project header here
// would rebuild every test whenever it changed. Sources still include what they use.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
