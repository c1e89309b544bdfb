// Returns the material writer's module-wide state to what it is just after the module was
// loaded. Only unit tests, which load the add-on once per process, call it.
#pragma once

void ForgetType4IndexSearch();
