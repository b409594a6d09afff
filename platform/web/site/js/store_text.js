// The text of a local store: a JSON object of its fields under one localStorage key. Kept apart
// from the page so that its rules can be tried under Node.

// A store the game wrote is a few dozen characters; anything larger is not one of ours.
export const MAX_STORE_CHARS = 64 * 1024;

// The fields of a stored text, or an empty object when it is not a store (missing, too large,
// not JSON, not an object). The object has no prototype, so a field named "__proto__" is a field.
export function storeFields(text) {
  const fields = Object.create(null);
  if (typeof text !== 'string' || text.length > MAX_STORE_CHARS) return fields;
  let doc;
  try {
    doc = JSON.parse(text);
  } catch (e) {
    return fields;
  }
  if (doc === null || typeof doc !== 'object' || Array.isArray(doc)) return fields;
  for (const key of Object.keys(doc)) fields[key] = doc[key];
  return fields;
}

// The text to keep after a flush: the changed fields over what is stored now. Null when the
// store already holds every one of them, so nothing needs writing.
export function mergedStoreText(storedText, changesText) {
  const fields = storeFields(storedText);
  const changes = storeFields(changesText);
  let changed = false;
  for (const key of Object.keys(changes)) {
    if (!(key in fields) || fields[key] !== changes[key]) changed = true;
    fields[key] = changes[key];
  }
  return changed ? JSON.stringify(fields) : null;
}
