// tirasol-cli under node: the WebAssembly build of the batch tool, with its
// commands, options, outputs, messages and exit statuses.
import { createRequire } from "node:module";

createRequire(import.meta.url)("./tirasol-cli.cjs");
