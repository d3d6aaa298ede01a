#pragma once

// Makes Qt describe the table picture (TTableAccessible) and the news (TAnnouncerAccessible)
// with the program's own accessible interfaces. Once per run, before the first window is built;
// later calls do nothing.
void InstallAccessibleFactory();
