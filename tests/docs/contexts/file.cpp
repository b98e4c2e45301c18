// A whole source file: the block as it stands.
// SNIPPET
