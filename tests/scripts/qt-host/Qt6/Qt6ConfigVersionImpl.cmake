# SPDX-License-Identifier: MIT
# A host Qt's version file, as Qt installs it, cut to the line that counts.
set(PACKAGE_VERSION "6.4.7")
