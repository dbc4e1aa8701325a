#pragma once

// Version of the program, written in log.txt and in every saved project.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionBuild = 850;
constexpr int kVersionRevision = 4202;
constexpr const char* kVersionStatus = "Beta";
constexpr const char* kVersionDate = "11/08/2008";
