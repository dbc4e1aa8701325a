#pragma once

// The interface speaks French: GTK's own labels (file and colour choosers, stock buttons, the
// overwrite question, key names in menus) follow the process's C locale, wx's own follow its
// translation catalogue. Numbers stay in the "C" form whatever the interface language.

// Sets the process's locale for the interface: the user's when it is French with UTF-8 text,
// else fr_FR.UTF-8 when it is installed, else the user's own. LC_NUMERIC is "C" afterwards.
// Safe to call again, e.g. after the toolkit started, to pin the numbers back. True when the
// interface locale is French.
bool SetInterfaceLocale();

// Makes wx's own catalogue French (stock labels, help window), installed as the toolkit's.
void UseFrenchTranslations();

// True when printf/strtod, which libraries use, write and read numbers with a decimal point.
bool NumbersUseThePoint();
