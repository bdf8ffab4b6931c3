<h2>Mb download online league</h2>
<p>This message appears about: download online league. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
