.pragma library
// The ceiling of a screen test's wait for what it expects. The wait ends as
// soon as that happens; the ceiling only ends a test whose event never comes,
// so it lies far above the usual time, under the sanitizers on a busy machine
// too.
var ceilingMs = 60000
