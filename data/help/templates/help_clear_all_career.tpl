<h2>Clear all career</h2>
<p>This message appears about: clear all career. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
