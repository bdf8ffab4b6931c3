<h2>Mb remove team</h2>
<p>This message appears about: remove team. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
