#pragma once
// Root may read, write and delete anywhere, so a test of what an ordinary user
// is refused starts this test program again as the user nobody (uid and gid
// 65534, no supplementary groups) through setpriv, and lets the copy run the
// test itself. The copy finds what it needs in environment variables.

#include <QString>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

// Empty when setpriv is at hand, else why this test cannot run as nobody.
std::string WhyNotAsNobody();

using TEnvironmentAdditions = std::vector<std::pair<QString, QString>>;

// Runs the one test `gtestFilter` names in this test program as nobody, on
// Qt's offscreen platform, with `environment` added to this process's own
// (open descriptors without close-on-exec are inherited too), and expects it
// to have run and passed within `timeout`. Run as root only.
void ExpectPassesAsNobody(const QString& gtestFilter, const TEnvironmentAdditions& environment,
                          std::chrono::milliseconds timeout = std::chrono::seconds(90));
