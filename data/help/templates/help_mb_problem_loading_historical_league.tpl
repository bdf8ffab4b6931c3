<h2>Mb problem loading historical league</h2>
<p>This message appears about: problem loading historical league. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
