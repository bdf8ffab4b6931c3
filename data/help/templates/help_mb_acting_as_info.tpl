<h2>Mb acting as info</h2>
<p>This message appears about: acting as info. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
