#pragma once
// What screen readers see of a TCustomLabel: static text named by its
// caption as shown.

// Makes Qt's accessibility describe every TCustomLabel so; safe to call
// more than once.
void InstallLabelAccessibility();
